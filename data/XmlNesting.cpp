/*
 * Measures how deep a document's elements nest, using one loop instead of recursion and imitating
 * the way TinyXML recognises markup, so that a document can be refused before the recursive parser
 * sees it. NestingScan keeps a cursor, the current depth and the deepest depth so far. Deepest
 * jumps from one "<" to the next, skipping text in between. Markup then picks a handler that moves
 * the cursor past that construct, counting start tags up and end tags down.
 */
#include "data/XmlNesting.h"

#include <algorithm>

namespace {

bool IsSpace(char c)
{
    // The six C whitespace characters, tested directly so that the locale plays no part.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// TinyXML takes every byte from 127 up as a letter.
bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Setting bit 0x20 folds 'A'..'Z' onto 'a'..'z': 'Q' (0x51) becomes 'q' (0x71). Neighbours
    // such as '@' and '[' fold to '`' and '{', which lie outside the range.
    const unsigned char lower = byte | 0x20;
    return byte >= 127 || byte == '_' || (lower >= 'a' && lower <= 'z');
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

bool SameIgnoringCase(std::string_view text, std::string_view word)
{
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return (a | 0x20) == (b | 0x20); });
}

class NestingScan {
public:
    // Cut at the first zero byte, as LoadXmlFile hands TinyXML a C string. Without one, find gives
    // npos and the whole text is kept.
    explicit NestingScan(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    int Deepest()
    {
        // Every branch of Markup advances at_ past the "<"; otherwise this loop would never end.
        while ((at_ = text_.find('<', at_)) != std::string_view::npos)
            Markup();
        return deepest_;
    }

private:
    // at_ never exceeds the text size here, and substr clamps at the end, so a short tail simply
    // compares unequal.
    bool At(std::string_view opener) const { return text_.substr(at_, opener.size()) == opener; }
    bool AtIgnoringCase(std::string_view word) const
    {
        return SameIgnoringCase(text_.substr(at_, word.size()), word);
    }
    bool More() const { return at_ < text_.size(); }
    char Here() const { return text_[at_]; }

    // Moves past the first `end` at or after `from`, or to the end of the text.
    void SkipPast(std::string_view end, size_t from)
    {
        const size_t found = text_.find(end, from);
        // An unterminated construct consumes the rest of the text, which ends the scan.
        at_ = found == std::string_view::npos ? text_.size() : found + end.size();
    }
    void SkipSpace()
    {
        while (More() && IsSpace(Here()))
            ++at_;
    }
    void SkipName()
    {
        while (More() && IsNameChar(Here()))
            ++at_;
    }

    // In TinyXML's order of recognising markup at a "<".
    void Markup()
    {
        if (At("</")) {
            // A stray end tag at depth 0 keeps the depth at 0 instead of going negative.
            depth_ = std::max(depth_ - 1, 0);
            SkipPast(">", at_ + 2);
        }
        else if (AtIgnoringCase("<?xml"))
            Declaration();
        else if (At("<!--"))
            SkipPast("-->", at_ + 4);
        else if (At("<![CDATA["))
            SkipPast("]]>", at_ + 9);
        else if (at_ + 1 < text_.size() && IsNameStart(text_[at_ + 1]))
            StartTag();
        else
            SkipPast(">", at_ + 1);
    }

    // An element is open from its "<" on; only ">" (not "/>") keeps it open for its content.
    void StartTag()
    {
        // The deepest depth counts the element before "/>" is seen, so "<a/>" inside three open
        // elements records 4.
        deepest_ = std::max(deepest_, depth_ + 1);
        ++at_;
        SkipName();
        while (More()) {
            const char c = Here();
            if (c == '>') {
                ++depth_;
                ++at_;
                return;
            }
            if (c == '/' && At("/>")) {
                at_ += 2;
                return;
            }
            // A quoted value is skipped whole, so in <a b="x>y"> the ">" inside the quotes does
            // not end the tag. The opening quote character is the closing delimiter.
            if (IsQuote(c))
                SkipPast(std::string_view(&text_[at_], 1), at_ + 1);
            else
                ++at_;
        }
    }

    // TinyXML reads quoted values only for the three attributes it knows; anything else in a
    // declaration runs to a blank or ">".
    void Declaration()
    {
        // Steps over "<?xml".
        at_ += 5;
        while (More()) {
            if (Here() == '>') {
                ++at_;
                return;
            }
            SkipSpace();
            if (AtIgnoringCase("version") || AtIgnoringCase("encoding") || AtIgnoringCase("standalone"))
                DeclarationAttribute();
            else {
                // An unknown token runs up to a blank or ">".
                while (More() && Here() != '>' && !IsSpace(Here()))
                    ++at_;
            }
        }
    }

    void DeclarationAttribute()
    {
        SkipName();
        SkipSpace();
        if (!More() || Here() != '=')
            return;
        ++at_;
        SkipSpace();
        if (More() && IsQuote(Here())) {
            SkipPast(std::string_view(&text_[at_], 1), at_ + 1);
            return;
        }
        // An unquoted value ends at a blank, "/" or ">".
        while (More() && !IsSpace(Here()) && Here() != '/' && Here() != '>')
            ++at_;
    }

    // The scan borrows the caller's text, which must outlive it.
    std::string_view text_;
    size_t at_ = 0;
    int depth_ = 0;
    int deepest_ = 0;
};

}  // namespace

int DeepestXmlNesting(std::string_view text)
{
    return NestingScan(text).Deepest();
}
