#include "calc/expression_evaluator.h"

#include <array>
#include <cstdint>

#include "console/number_format.h"

namespace calc {

namespace {

constexpr std::string_view kTokenChars = "0123456789.+-*X/()";

enum class Token : uint8_t { plus, minus, times, divide, open, close, number, error, end };

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number: digits and commas with at most one "." (a second one starts the
// next number), then an optional upper-case "K".
struct NumberRun {
  std::string_view text;
  bool has_digit = false;
  int decimals = 0;
};

NumberRun number_run(std::string_view text, size_t from) {
  NumberRun run;
  size_t at = from;
  bool dot = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (is_digit(c)) {
      run.has_digit = true;
      if (dot) ++run.decimals;
    } else if (c == '.' && !dot) {
      dot = true;
    } else if (c != ',') {
      break;
    }
  }
  if (run.has_digit && at < text.size() && text[at] == 'K') ++at;
  run.text = text.substr(from, at - from);
  return run;
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // The next token; a number's run is left in run().
  Token next() {
    while (at_ < text_.size() && kTokenChars.find(text_[at_]) == std::string_view::npos) ++at_;
    if (at_ >= text_.size()) return Token::end;
    const char c = text_[at_];
    if (is_digit(c) || c == '.') {
      run_ = number_run(text_, at_);
      at_ += run_.text.size();
      return run_.has_digit ? Token::number : Token::error;
    }
    ++at_;
    switch (c) {
      case '+': return Token::plus;
      case '-': return Token::minus;
      case '*':
      case 'X': return Token::times;
      case '/': return Token::divide;
      case '(': return Token::open;
      default: return Token::close;
    }
  }
  const NumberRun& run() const { return run_; }
  bool last_was_x() const { return at_ > 0 && text_[at_ - 1] == 'X'; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  NumberRun run_;
};

// What an entry of the parser stack stands for.
enum class Kind : uint8_t { start, open, operand, plus, minus, times, divide, negate, close };

struct Entry {
  Kind kind;
  double value;
};

// Bottom-up: an entry for the start, and one for each "(", operand, pending
// operator or unary minus not yet folded into a larger phrase. Products and
// quotients fold as soon as their right factor is complete, sums and
// differences when the next operator, ")" or the end shows that the term is.
class Parser {
 public:
  Parser() { push(Kind::start, 0); }

  // False on a grammar error, a division by 0 or a full stack.
  bool feed(Token t, double number) {
    if (expecting_operand()) {
      switch (t) {
        case Token::number: return push(Kind::operand, number) && fold_factor();
        case Token::open: return push(Kind::open, 0);
        case Token::minus: return top().kind != Kind::negate && push(Kind::negate, 0);
        default: return false;
      }
    }
    switch (t) {
      case Token::plus: return fold_sum() && push(Kind::plus, 0);
      case Token::minus: return fold_sum() && push(Kind::minus, 0);
      case Token::times: return push(Kind::times, 0);
      case Token::divide: return push(Kind::divide, 0);
      case Token::close: {
        if (!fold_sum() || below().kind != Kind::open || !push(Kind::close, 0)) return false;
        const double inner = stack_[size_ - 2].value;
        size_ -= 3;
        return push(Kind::operand, inner) && fold_factor();
      }
      case Token::end: return fold_sum() && size_ == 2;
      default: return false;  // two operands in a row, or an error token
    }
  }

  double result() const { return top().value; }

 private:
  bool expecting_operand() const { return top().kind != Kind::operand; }
  const Entry& top() const { return stack_[size_ - 1]; }
  const Entry& below() const { return stack_[size_ - 2]; }

  bool push(Kind kind, double value) {
    if (size_ == kEvaluatorStack) return false;
    stack_[size_++] = Entry{kind, value};
    return true;
  }

  // The operand on top is a complete primary: apply a unary minus before it,
  // then a pending product or quotient.
  bool fold_factor() {
    if (below().kind == Kind::negate) {
      stack_[size_ - 2] = Entry{Kind::operand, -top().value};
      --size_;
    }
    const Kind op = below().kind;
    if (op != Kind::times && op != Kind::divide) return true;
    const double left = stack_[size_ - 3].value;
    const double right = top().value;
    if (op == Kind::divide && right == 0) return false;
    size_ -= 2;
    stack_[size_ - 1].value = op == Kind::times ? left * right : left / right;
    return true;
  }

  // The term on top is complete: apply a pending sum or difference.
  bool fold_sum() {
    const Kind op = below().kind;
    if (op == Kind::plus || op == Kind::minus) {
      const double left = stack_[size_ - 3].value;
      const double right = top().value;
      size_ -= 2;
      stack_[size_ - 1].value = op == Kind::plus ? left + right : left - right;
    }
    return true;
  }

  std::array<Entry, kEvaluatorStack> stack_{};
  int size_ = 0;
};

}  // namespace

Evaluation evaluate(std::string_view text) {
  Evaluation e;
  Scanner scanner(text);
  Parser parser;
  for (;;) {
    const Token t = scanner.next();
    double number = 0;
    if (t == Token::number) {
      ++e.numbers;
      const std::string_view run = scanner.run().text;
      number = console::parse_number(run, static_cast<int>(run.size())).value;
    } else if (t == Token::times && scanner.last_was_x()) {
      ++e.separators;
    }
    if (!parser.feed(t, number)) return e;
    if (t == Token::end) break;
  }
  e.value = parser.result();
  e.valid = true;
  return e;
}

int expression_decimals(std::string_view text) {
  int most = 0;
  for (size_t at = 0; at < text.size();) {
    if (!is_digit(text[at]) && text[at] != '.') {
      ++at;
      continue;
    }
    const NumberRun run = number_run(text, at);
    if (run.decimals > most) most = run.decimals;
    at += run.text.empty() ? 1 : run.text.size();
  }
  return most;
}

}  // namespace calc
