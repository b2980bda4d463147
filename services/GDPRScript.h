#pragma once
// The consent step of the start scene: updates the consent information and shows the consent form when
// consent is required, then keeps a fresh form loaded. Errors are logged and end the step; ads work anyway.
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Node.h"

namespace qb {

class GDPRScript : public Node {
  public:
    GDPRScript() : Node("GDPRScript") {}
    const char* TypeName() const override { return "GDPRScript"; }

    void Start() override { RunConsentStep(); }
    void RunConsentStep();

  private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void LoadForm();
    void OnFormLoaded(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    template <class Fn>
    auto Guard(Fn fn);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace qb
