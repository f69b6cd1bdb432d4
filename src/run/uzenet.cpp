/*
 * Fills numbered placeholders in one pass, so braces inside an inserted value are not expanded
 * again.
 */
#include "run/uzenet.h"

std::string Kitolt(std::string_view minta,
                   std::initializer_list<std::string_view> ertekek) {
  std::string ki;
  for (size_t i = 0; i < minta.size(); ++i) {
    // The index is unsigned: '0' wraps to a huge value and fails the bound, and {3} with two
    // values stays as text.
    const size_t k = i + 1 < minta.size() ? minta[i + 1] - '1' : ertekek.size();
    if (minta[i] == '{' && k < ertekek.size() && i + 2 < minta.size() &&
        minta[i + 2] == '}') {
      ki += ertekek.begin()[k];
      i += 2;
    } else {
      ki += minta[i];
    }
  }
  return ki;
}
