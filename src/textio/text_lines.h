// The lines of a text as views into it, found one by one as a loop walks
// them, so that a text of millions of lines costs no list of them:
//
//   for (std::string_view line : TextLines(text)) ...
//
// A line ends at "\n", "\r\n" or "\r" (the break is no part of it); after
// the last break, the rest is a line only when it is not empty.
#pragma once

#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>

namespace quillion {

class TextLines {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(std::string_view text, std::size_t start) : text_(text), start_(start) {
      if (start_ < text_.size()) newline_ = Find('\n', start_, text_.size());
      FindEnd();
    }

    std::string_view operator*() const { return text_.substr(start_, length_); }
    Iterator& operator++() {
      start_ = next_;
      FindEnd();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return start_ == other.start_; }

   private:
    // The length of the line from start_ and where the next one starts.
    // memchr finds the breaks many bytes at a time; the next "\n" is kept
    // until the lines pass it, so that a text whose lines end in "\r" alone
    // is not searched to its end for each of them.
    void FindEnd() {
      if (start_ >= text_.size()) {
        start_ = next_ = text_.size();
        length_ = 0;
        return;
      }
      if (newline_ < start_) newline_ = Find('\n', start_, text_.size());
      const std::size_t lineBreak = Find('\r', start_, newline_);
      if (lineBreak == text_.size()) {
        length_ = text_.size() - start_;
        next_ = text_.size();
        return;
      }
      length_ = lineBreak - start_;
      const bool crlf = text_[lineBreak] == '\r' && lineBreak + 1 < text_.size() && text_[lineBreak + 1] == '\n';
      next_ = lineBreak + (crlf ? 2 : 1);
    }

    // The first ch in [from, to), or to.
    std::size_t Find(char ch, std::size_t from, std::size_t to) const {
      const void* found = std::memchr(text_.data() + from, ch, to - from);
      return found == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    }

    std::string_view text_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
    std::size_t next_ = 0;
    std::size_t newline_ = 0;  // the first "\n" at or after the line's start, or the text's size
  };

  explicit TextLines(std::string_view text) : text_(text) {}

  Iterator begin() const { return {text_, 0}; }
  Iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

}  // namespace quillion
