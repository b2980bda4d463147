#pragma once
// The texts of the Terms and Policy pages of the settings. The privacy notice says what this build really
// keeps: keep it in step when something new is stored or anything starts leaving the device.
namespace qb::legal {

extern const char* const kTermsTitle;
extern const char* const kTermsText;
extern const char* const kPrivacyTitle;
extern const char* const kPrivacyText;

}  // namespace qb::legal
