#pragma once

#include "platform/core/math.h"

namespace sweetspot {

// An end point of a BezierSpline. Local and world values are independent: neither is derived from
// the other. A spline reads only `position`, the two world handles and `speed`.
class BezierPoint {
 public:
  // What setting one handle does to the opposite one: nothing, turn it into line, or mirror it.
  enum class HandleMode { Free, Aligned, Mirrored };

  // Scales the flight speed on the segment that starts here.
  float speed = 1;
  Vec3 localPosition{0};
  Vec3 position{0};
  Quat localRotation{0, 0, 0, 0};
  Quat rotation{0, 0, 0, 0};
  Vec3 localEulerAngles{0};
  Vec3 eulerAngles{0};
  Vec3 localScale{0};

  const Vec3& PrecedingControlPointPosition() const { return preceding_; }
  const Vec3& FollowingControlPointPosition() const { return following_; }
  void SetPrecedingControlPointPosition(const Vec3& handle);
  void SetFollowingControlPointPosition(const Vec3& handle);

  const Vec3& PrecedingControlPointLocalPosition() const { return precedingLocal_; }
  const Vec3& FollowingControlPointLocalPosition() const { return followingLocal_; }
  void SetPrecedingControlPointLocalPosition(const Vec3& handle);
  void SetFollowingControlPointLocalPosition(const Vec3& handle);

  HandleMode Mode() const { return mode_; }
  // A mode that ties the handles derives the following local handle anew.
  void SetHandleMode(HandleMode mode);

  // Copies the position, rotation, scale, mode and local handles.
  void CopyTo(BezierPoint& other) const;
  // Restores the local pose and the local handles.
  void Reset();

 private:
  Vec3 Opposite(const Vec3& centre, const Vec3& handle, const Vec3& opposite) const;

  Vec3 precedingLocal_ = -kRight;
  Vec3 preceding_{0};
  Vec3 followingLocal_ = kRight;
  Vec3 following_{0};
  HandleMode mode_ = HandleMode::Mirrored;
};

}  // namespace sweetspot
