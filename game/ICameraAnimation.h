// The main camera's moves that the match asks for: into the flat table view
// when a dealt or resumed table is shown, back to its place when the table is
// cleared. The camera animation implements it; the default leaves the camera
// where the scene put it.
#pragma once

namespace klondike {

class ICameraAnimation {
 public:
  virtual ~ICameraAnimation() = default;
  virtual void EnterIn2DMode() = 0;
  virtual void ResetCamera() = 0;
};

}  // namespace klondike
