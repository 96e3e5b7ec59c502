/*
 * Draws the frame around school-by-school reports while the caller supplies the text. The caller
 * runs start, then for each school a fit test, at and endLine for its lines, and closeBlock, and
 * ends with finish. top_, bottom_ and blockOnPage_ carry the frame's state between these calls,
 * since the side borders can be drawn only once a page's last line is known.
 */
#include "results/SchoolReportPage.h"

#include "data/Codec.h"
#include "data/PageHeaders.h"

namespace kalv::results {

namespace {
constexpr double kSchoolReportRuleWidth = 8;
}

// Teams refer to a school as its record number plus kMaxEntity. The fixed-width number added to
// the key puts record 7 before 12 under equal names, and the break keeps a school with several
// teams to one entry.
std::vector<int> SchoolsWithNamedTeams(const Tournament& t) {
  std::vector<std::pair<std::string, int>> keyed;
  for (int h = 1; h <= std::min<int>(t.MaxSchool, kMaxEntity); ++h) {
    const std::string name = Trim(t.SchoolName[h]);
    if (name.empty() || name == "0") continue;
    for (int team = 1; team <= std::min<int>(t.MaxTeam, kMaxEntity); ++team) {
      if (!Trim(t.TeamName[team]).empty() && t.TeamSchool[team] == h + kMaxEntity) {
        keyed.emplace_back(t.SchoolName[h] + R3(h), h);
        break;
      }
    }
  }
  std::stable_sort(keyed.begin(), keyed.end());
  std::vector<int> schools;
  for (const auto& k : keyed) schools.push_back(k.second);
  return schools;
}

// The tournament and printer are held by reference and must outlive the page.
SchoolReportPage::SchoolReportPage(Tournament& t, Printer& p, std::string title,
                                   std::vector<std::pair<double, std::string>> captions)
    : t_(t), p_(p), title_(std::move(title)), captions_(std::move(captions)) {}

void SchoolReportPage::rule() {
  p_.setLineWidth(kSchoolReportRuleWidth);
  const double y = p_.currentY();
  p_.line(0.01 * w(), y, 0.99 * w(), y);
  p_.setCurrentX(0);
}

void SchoolReportPage::down(double f) { p_.setCurrentY(p_.currentY() + f * h()); }

void SchoolReportPage::captions() {
  // The header has the same height on every page: the first page's top
  // serves them all.
  if (top_ < 0) top_ = p_.currentY();
  rule();
  down(0.002);
  p_.setFontSize(7);
  const double y = p_.currentY();
  for (const auto& [x, text] : captions_) {
    p_.moveTo(x * w(), y);
    p_.printInline(text);
  }
  p_.printLine();
  down(0.002);
  rule();
  down(0.002);
  bottom_ = p_.currentY();
}

void SchoolReportPage::start() {
  p_.setOrientation(Orientation::Portrait);
  t_.ScratchTexts[4] = title_;
  PrintPageHeader(t_, p_);
  captions();
}

void SchoolReportPage::borders() {
  if (!blockOnPage_) return;  // a page of captions alone has no side lines
  p_.setLineWidth(kSchoolReportRuleWidth);
  p_.line(0.01 * w(), top_, 0.01 * w(), bottom_);
  p_.line(0.99 * w(), top_, 0.99 * w(), bottom_);
}

// The borders belong to the page being left, so they are drawn before newPage. The type size comes
// last because the captions leave it at 7.
void SchoolReportPage::breakPage(double size) {
  borders();
  p_.newPage();
  t_.ScratchTexts[4] = title_;
  PrintPageHeader(t_, p_);
  blockOnPage_ = false;
  captions();
  p_.setFontSize(size);
}

void SchoolReportPage::fitBlock(double blockEnd, double size) {
  if (blockOnPage_ && blockEnd >= h()) breakPage(size);
}

// The 0.004 covers the two gaps of 0.002 that closeBlock puts around its rule.
void SchoolReportPage::fitLine(double lineHeight, double size) {
  if (p_.currentY() + lineHeight + 0.004 * h() >= h()) breakPage(size);
}

void SchoolReportPage::at(double x, const std::string& text) {
  p_.setCurrentX(x * w());
  p_.printInline(text);
}

// Only an ended line makes the page count as holding a block; at alone does not.
void SchoolReportPage::endLine() {
  p_.printLine();
  blockOnPage_ = true;
  bottom_ = p_.currentY();
}

void SchoolReportPage::closeBlock() {
  down(0.002);
  // Taken before the lower gap, so the borders stop at the rule.
  bottom_ = p_.currentY();
  rule();
  down(0.002);
}

void SchoolReportPage::finish() {
  borders();
  p_.endDoc();
}

}  // namespace kalv::results
