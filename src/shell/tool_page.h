// What the tool window fGMInfo shows on each of its three pages, worked out without any window:
// the company's figures, the selected employee's figures and technologies, and the company's
// technologies and usable genres.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;

enum class ToolPageKind : int { Company = 0, Staff = 1, Technology = 2 };
// The page ToolPage asks for; the staff page only with an employee selected.
ToolPageKind ShownToolPage(const GameState& gs);

// The best-selling own title: the first title with the most copies sold, title 0 when none sold.
struct BestSeller {
  std::string name;
  int64_t sold = 0;
};
BestSeller BestSellingTitle(const GameState& gs);

// Page 0, company: one text per value, as the page shows them.
struct CompanyPageTexts {
  std::string company, money, year, month, week;
  std::string profitWeek, profitMonth, profitYear;
  std::string machine, machineBits, popularity, production, library, titles, hallOfFame, rank;
  std::string bestTitle, bestSold, retailer, carrier;
  std::array<std::string, 3> tenants;
  std::string secretary;
  bool operator==(const CompanyPageTexts&) const = default;
};
CompanyPageTexts CompanyPage(const GameState& gs);
// "小企業" .. "天下御免".
std::string CompanyRankText(int64_t rank);

// Page 1, staff: the selected employee's figures.
struct StaffPageTexts {
  std::string name, level, salary, fee;
  std::array<int64_t, 5> abilities{};  // the radar's order: Fun, Creativity, Accuracy, Music, Graphics
  int64_t speed = 0, inspiration = 0;
  double stress = 0;
  std::string stressText, experience;
  bool learning = false;  // the learning box
  std::string learningTech, learningProgress;
  int learningPercent = 0;
  bool operator==(const StaffPageTexts&) const = default;
};
StaffPageTexts StaffPage(const GameState& gs, int64_t staff);

// The technology list of the staff page: the learned technologies (index and "name" + "Lv." +
// level) in table order, then "なし" rows up to the employee's TechLimit (technology -1).
struct TechRow {
  int technology = -1;
  std::string text;
  bool operator==(const TechRow&) const = default;
};
std::vector<TechRow> StaffTechRows(const GameState& gs, int64_t staff);
// A learned technology's line under the list: the experience its next use needs.
std::string UseExperienceText(const GameState& gs, int64_t staff, int technology);

// Page 2, technology: the owned technologies and the genres the company can use.
std::vector<std::string> OwnedTechnologyNames(const GameState& gs);
std::vector<std::string> UsableGenreNames(const GameState& gs);

}  // namespace hk
