// The scenarios of the shared meeting window: which scene each number is, its caption and the
// meeting picture it shows.
#pragma once

namespace hk {

enum class MeetingScenario : int {
  Planning = 0,
  Advertising = 1,
  StaffCheer = 2,
  LicenceTalk = 3,
  AlphaMeeting = 4,
  BetaMeeting = 5,
  SeriousBug = 6,
  MagazineInterview = 7,
  SizeIncrease = 8,
  EquipmentFailure = 9,
  ProgramSuccess = 10,
  ConsumerGroupCalled = 11,
  ConsumerGroupResult = 12,
  LawyerAndCarrier = 13,
  LawyerAndRetailer = 14,
  MysteryLab = 15,
  PublisherTalk = 16,
  ProgramGreatSuccess = 17,
};
inline constexpr int kMeetingScenarios = 18;

// The window caption of a scenario ("" outside 0..17).
const char* MeetingCaption(int scenario);
// The meeting picture (0..27) of a scenario; the advertising scene shows its medium's picture
// (`adMedium` 0..5 in the order of the advertising media).
int MeetingPictureOf(int scenario, int adMedium);

}  // namespace hk
