// The `ads` script command: sets how the local ad service answers from now on, or ends
// the ad on screen as a player would.
//   ads fill | nofill | fail-init | fail-show
//   ads complete   the ad on screen is watched to the end
//   ads skip       the ad on screen is closed early
#pragma once

namespace ww {

class HeadlessGame;
class ScriptRunner;

void installAdCommands(ScriptRunner& runner, HeadlessGame& game);

}  // namespace ww
