#pragma once
// The four key groups that move the cursor within the lines of a grid.
namespace calc {

enum class ArrowGroup { none, left, right, up, down };

// Left: Ctrl-A, F7, Left, Ctrl-Left. Right: Ctrl-F, F8, Right, Ctrl-Right.
// Up: Ctrl-E, F5, Up and -1 (the editor's "came from below"). Down: Ctrl-X,
// F9, Down.
ArrowGroup arrow_group(int key);

}  // namespace calc
