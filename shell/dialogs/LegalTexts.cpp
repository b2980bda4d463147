#include "shell/dialogs/LegalTexts.h"

namespace qb::legal {

const char* const kTermsTitle = "Terms of use";

const char* const kTermsText =
    "# Playing Quirkbox\n\n"
    "Quirkbox is a collection of casual games for your own entertainment. You may play it as much as you "
    "like on any device you own. Please do not copy, resell or change the app.\n\n"
    "# Ads\n\n"
    "Some screens show ads, and some help (a hint, an undo, a second chance) is offered after an ad. In "
    "this version the ads are sample ads made inside the app: nothing is bought and nobody is paid.\n\n"
    "# Your progress\n\n"
    "Your settings and progress are kept on this device only. They are lost if you delete the app's data; "
    "there is no copy anywhere else.\n\n"
    "# No promises\n\n"
    "The games are offered as they are. We take care that a game never loses your progress, but we cannot "
    "promise that every game is free of faults.\n\n"
    "# Changes\n\n"
    "A new version of the app may come with new terms; they are always shown here.";

const char* const kPrivacyTitle = "Privacy notice";

const char* const kPrivacyText =
    "# Nothing leaves this device\n\n"
    "Quirkbox makes no network connections. It sends nothing to us or to anyone else: no account, no "
    "advertising identifier, no location, no contacts.\n\n"
    "# What is kept on this device\n\n"
    "Settings: volume, frame rate, resolution, vibration and your choice about personalised ads.\n\n"
    "Game progress and saves: best scores, reached levels, statistics and games you left unfinished.\n\n"
    "A local analytics log: a list of events such as \"a game was opened\" or \"an ad was shown\", written "
    "to a file in the app's data folder. It stays there and is never sent.\n\n"
    "The scheduled reminder: the time of the daily reminder, worked out from how many times the app was "
    "started in each hour of the day.\n\n"
    "# Personalised ads\n\n"
    "The ads of this version are samples made inside the app. Your choice is still kept and passed with "
    "every ad request, and you can change it at any time with \"Personalised ads\" in the settings.\n\n"
    "# Removing your data\n\n"
    "Everything above lives in the app's data folder. Deleting the app's data (or the folder) removes it "
    "all.";

}  // namespace qb::legal
