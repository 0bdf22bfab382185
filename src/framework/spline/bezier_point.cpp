#include "framework/spline/bezier_point.h"

namespace sweetspot {

void BezierPoint::SetPrecedingControlPointPosition(const Vec3& handle) {
  preceding_ = handle;
  following_ = Opposite(position, preceding_, following_);
}

void BezierPoint::SetFollowingControlPointPosition(const Vec3& handle) {
  following_ = handle;
  preceding_ = Opposite(position, following_, preceding_);
}

void BezierPoint::SetPrecedingControlPointLocalPosition(const Vec3& handle) {
  precedingLocal_ = handle;
  followingLocal_ = Opposite(Vec3{0}, precedingLocal_, followingLocal_);
}

void BezierPoint::SetFollowingControlPointLocalPosition(const Vec3& handle) {
  followingLocal_ = handle;
  precedingLocal_ = Opposite(Vec3{0}, followingLocal_, precedingLocal_);
}

void BezierPoint::SetHandleMode(HandleMode mode) {
  mode_ = mode;
  SetPrecedingControlPointLocalPosition(precedingLocal_);
}

void BezierPoint::CopyTo(BezierPoint& other) const {
  other.position = position;
  other.rotation = rotation;
  other.localScale = localScale;
  other.mode_ = mode_;
  other.precedingLocal_ = precedingLocal_;
  other.followingLocal_ = followingLocal_;
}

void BezierPoint::Reset() {
  localPosition = Vec3{0};
  localRotation = kNoRotation;
  localScale = Vec3{1};
  SetPrecedingControlPointLocalPosition(-kRight);
  SetFollowingControlPointLocalPosition(kRight);
}

Vec3 BezierPoint::Opposite(const Vec3& centre, const Vec3& handle, const Vec3& opposite) const {
  if (mode_ == HandleMode::Free) return opposite;
  if (mode_ == HandleMode::Mirrored) return 2.f * centre - handle;
  if (handle == centre) return centre;
  return centre - glm::normalize(handle - centre) * glm::distance(opposite, centre);
}

}  // namespace sweetspot
