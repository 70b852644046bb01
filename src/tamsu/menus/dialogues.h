#pragma once
// The two dialogues of the interpreter: TAMSU's screen and keyboard, and none.
namespace print {

struct PrintContext;

// The dialogue on TAMSU's screen and keyboard.
void install_screen_dialogue(PrintContext& ctx);
// No screen, no keyboard: nothing is shown, a dialogue takes a pushed key or
// RETURN, a question takes its safe answer.
void install_headless_dialogue(PrintContext& ctx);

}  // namespace print
