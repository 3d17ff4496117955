// The office picture: sprites, office persons and places, and the remembered window placements.
#pragma once

#include "state/value.h"

namespace hk {

struct Sprite {
  IntField Depth, OrderIndex, InUse, OrderKey, Spare;
  IntField X, Y, SrcX, SrcY, Width, Height, Flag;
  bool operator==(const Sprite&) const = default;
};

// An office person: walking, sitting, working and resting fields (saved in this order).
struct Character {
  IntField State, Kind, TargetX, TargetY, Spare1, Spare2, Spare3, Direction, StepCounter, Alternate, Spare4;
  IntField Pose, Spare5, Node, GoalNode, Destination, Seat, AnimCounter, Facing, SitOffsetX, SitOffsetY,
      SitDepth, Sitting;
  IntField RestSpot, BreakKind, Spare6, UnitFrame, Grade, Task, GreatFrames, GreatPoints;
  IntField AtDesk, Activity, LearningTech, LearnProgress, WorkCounter, TechActive;
  IntField OnBreak, BalloonSprite, BalloonShown, BalloonFrames;
  IntField UnitDone, ActiveTech;
  IntField SpeedFrames, ReturnSeat, SentToRest;
  // Not saved: the balloon asked for in this frame and the frames since the last learning step.
  IntField Balloon, LearnFrames;
  bool operator==(const Character&) const = default;
};

// A place of the office (1..17 desks and workstations) and the sprites that belong to it.
struct Seat {
  IntField Character, ChairSprite, ComputerSprite;
  IntField GaugeSprite, GaugeCountSprite;
  IntField MarkSprite, MarkTick, LearnBarSprite, ScreenSprite;
  bool operator==(const Seat&) const = default;
};

// Where a window stood (twips) and whether it was open (1), minimised (2) or closed (0).
struct WindowPlace {
  IntField State;
  RealField Top, Left, Width, Height;
  bool operator==(const WindowPlace&) const = default;
};

}  // namespace hk
