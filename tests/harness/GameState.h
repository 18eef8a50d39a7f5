#pragma once

namespace vexmoor::test {

// Puts every static of the game that a test can change back to the value a new program starts
// with: the game model, the research and enemy levels, the stock, the unit and building lists,
// the scene anchors, the start-up and tutorial switches, the hooks tests fill, the platform
// switches and the input. Tests share one process, so each one starts from here; the progress
// file's folder and the preferences are the harness's to set, since a new run keeps them.
void ResetGameState();

}  // namespace vexmoor::test
