#pragma once
// The names of the topics shown as "hot". Nothing in the shell reads it yet.
#include <string>
#include <vector>

namespace qb {

struct ConfigHotTopicElement {
    std::vector<std::string> NameKeyHot;
};

}  // namespace qb
