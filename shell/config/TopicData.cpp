#include "shell/config/TopicData.h"

namespace qb {

const TopicElement* TopicData::OnGetTopicWithName(std::string_view name) const {
    for (const TopicElement& element : _topics)
        if (element.NameElement == name) return &element;
    return nullptr;
}

}  // namespace qb
