#pragma once
// The numbers of a striker: the pull that fires a shot and its power, the force it gives, and a place on
// the baseline clear of coins.
#include "games/carrom/CarromBoard.h"
#include "games/carrom/CarromRules.h"

namespace qb::carrom {

struct AimSettings {
    float minPull = 10.007f;  // shortest pull that fires, counting the camera's depth
    float maxPull = 10.007f;  // the pull at which the power display is full
    float forcePerUnit = 200;
    // The pointer lies on the camera's plane this far from the board, so every pull carries this depth.
    float cameraDepth = 10;
    float grabRadius = 0.5f;  // a press this close to the striker's edge starts a pull
};

inline float BaselineY(Side side) {
    return side == Side::One ? BoardSpec::kBaselineY : -BoardSpec::kBaselineY;
}

// The pull's length with the camera depth in it.
float PullLength(Vec2 pull, const AimSettings& s);
bool PullFires(Vec2 pull, const AimSettings& s);
// The power display's value (the display clamps it to 0..1): 0 at the threshold, growing with the force
// per unit; full power when min and max are the same instead of a division by zero.
float PullPower(float pullLength, const AimSettings& s);
inline Vec2 ShotForce(Vec2 pull, const AimSettings& s) {
    return pull * s.forcePerUnit;
}
// A striker press at `pointer` grabs the striker at `striker`.
bool GrabsStriker(Vec2 pointer, Vec2 striker, const AimSettings& s);

// The x on the baseline at `y` nearest `x` where the striker overlaps no coin. direction +1 or -1 only
// looks that way; 0 tries the right first and then the left. Keeps `x` when nothing within the slider's
// range is clear.
float PlaceClear(const CarromBoard& board, float x, float y, int direction);

}  // namespace qb::carrom
