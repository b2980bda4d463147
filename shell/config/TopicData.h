#pragma once
// A named list of themed elements (name, icon, sound). Nothing in the shell reads it yet.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "shell/style/PictureRef.h"

namespace qb {

struct TopicElement {
    std::string NameElement;
    PictureRef Icon;
    AudioClipPtr Audio;
};

class TopicData {
  public:
    std::string nameTocpic;
    std::vector<TopicElement> _topics;

    // The first element named exactly `name`, or null.
    const TopicElement* OnGetTopicWithName(std::string_view name) const;
};

}  // namespace qb
