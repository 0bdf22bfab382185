#pragma once

#include "packer/models/skeleton.h"
#include "platform/scene/motion/clip.h"

namespace sweetspot {

// An arm or a leg: two sibling nodes that hang along -y and bend so as to reach a third. Clips
// move only the hands and feet; the limbs' own keys are worked out here.
class Limb {
 public:
  Limb(const Source& limb, const Skeleton& skeleton);

  // Bends the limb towards its end, and stretches it if that is out of reach.
  void Reach(Skeleton& pose) const;
  // Adds the tracks that keep the limb on its end throughout the clip.
  void Bake(const Skeleton& rest, Clip& clip) const;

 private:
  int upper_;
  int lower_;
  int end_;
  // Of each of the two nodes.
  float length_;
  // Where the knee or elbow points, in the space of their parent.
  Vec3 bend_;
};

}  // namespace sweetspot
