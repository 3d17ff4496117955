// The staff record: every person who can work for the company, employed or not.
#pragma once

#include "state/value.h"

namespace hk {

struct Staff {
  TextField Name;
  IntField Fun, Creativity, Graphics, Music, Accuracy, Speed, Inspiration;
  IntField Level, ContractFee, Salary, SalaryCopy, Face;
  RealField Experience;  // changes by fractions of a point per work unit
  IntField ExperienceNeeded;
  RealField Stress;  // changes by fractions of a point per frame
  IntField Employed, Figure, Growth, TiredWarned, HeadhuntOnly, TechLimit;
  bool operator==(const Staff&) const = default;
};

}  // namespace hk
