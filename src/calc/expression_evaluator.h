#pragma once
// The arithmetic of a typed text such as ((120+150)/2)X200: the calculator's
// expression line and the site dimensions. Characters outside
// "0123456789.+-*X/()" are skipped, so "60 ft X 120 ft" reads as 60X120; a
// lower-case x is skipped too.
#include <string_view>

namespace calc {

// Nested parentheses, pending operators and operands share this many entries.
inline constexpr int kEvaluatorStack = 20;

struct Evaluation {
  // 0 for an invalid text, a division by 0 or a stack overflow.
  double value = 0;
  // Counted as read; an evaluation that stops at an error counts the tokens
  // up to and including the one that caused it.
  int numbers = 0;     // number tokens
  int separators = 0;  // "X" tokens (not "*")
  bool valid = false;
};

Evaluation evaluate(std::string_view text);

// The most digits after a "." in any number of the text (0 when none).
int expression_decimals(std::string_view text);

}  // namespace calc
