// The help window's five topics: the topic lines of its menu and the fixed text of each page,
// and the one home-page address the help and the About window show.
#pragma once

#include <string>
#include <vector>

namespace hk {

// The project's own home page (help page 4, the About window's link).
inline constexpr const char* kHomePageAddress = "https://harukaze-sogyoki.example/";

// Page numbers of the help window (the page frame holds them in this numbering).
enum class HelpPage { Tenants = 1, About = 2, Flow = 3, Maker = 4, Development = 5 };
inline constexpr int kHelpPageCount = 5;

// One block of a page: an optional sub-heading (shown in bold) and its paragraph.
struct HelpBlock {
  std::string heading;
  std::string text;
};

struct HelpTopic {
  HelpPage page;
  std::string line;     // the clickable line of the topic menu
  std::string heading;  // the page's heading
  std::vector<HelpBlock> blocks;
};

// The topics in the order of the menu.
const std::vector<HelpTopic>& HelpTopics();
// The topic showing a page.
const HelpTopic& HelpTopicOf(HelpPage page);

}  // namespace hk
