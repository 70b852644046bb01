#pragma once
// The two dialogues of the interpreter: TAMSU's screen and keyboard, and none.
namespace tamsu {

struct PrintContext;

// The dialogue on TAMSU's screen and keyboard.
void install_screen_dialogue(PrintContext& ctx);
// No screen, no keyboard: as PrintDialogue is made, but a dialogue takes the
// keys a stateline pushed first.
void install_headless_dialogue(PrintContext& ctx);

}  // namespace tamsu
