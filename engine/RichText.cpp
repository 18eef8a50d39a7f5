/*
 * Splits marked-up text into runs that each carry a single style. Parse collects characters in a
 * pending string, and a tag that changes the style first flushes that string, so text keeps the
 * style in force when it was read. Size and colour have separate stacks and bold and italic are
 * counters, so different kinds of tag may close in any order. A tag that is not understood stays
 * in the text as written. StripTags relies on the same parser, so both agree on what counts as
 * markup.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which bytes of non-ASCII
    // text can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes. A lone or mismatched quote stays, and so do spaces inside
// the quotes.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

bool ParseFloat(std::string_view s, float& out) {
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    std::string tmp(s);
    if (tmp.empty()) return false;
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    // The whole text must be a number, so "12x" fails, though out has been written by then.
    return end == tmp.c_str() + tmp.size();
}

// Unlike ParseFloat this accepts no leading space or plus sign, and a number too large for int
// fails.
bool ParseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Style {
    // Below zero means no absolute size is set; relative sizes then add up in sizeOffset.
    // Percentages multiply sizeScale in either case.
    float size = -1.f;
    float sizeScale = 1.f;
    float sizeOffset = 0.f;
    bool hasColor = false;
    Color color = Color::white();
};
}  // namespace

// Takes 3, 4, 6 or 8 hex digits after a # or a known name in any case. On failure out is left
// untouched.
bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view h = value.substr(1);
        // Checked up front, because the conversions below do not handle the -1 for a bad digit.
        for (char c : h)
            if (Hex(c) < 0) return false;
        auto pair = [&](std::size_t i) { return static_cast<float>(Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.f; };
        // Times 17 doubles the digit, as in the long form: 8 gives 136, which is 0x88, and f gives
        // 255.
        auto single = [&](std::size_t i) { return static_cast<float>(Hex(h[i]) * 17) / 255.f; };
        if (h.size() == 6 || h.size() == 8) {
            out = Color(pair(0), pair(2), pair(4), h.size() == 8 ? pair(6) : 1.f);
            return true;
        }
        if (h.size() == 3 || h.size() == 4) {
            out = Color(single(0), single(1), single(2), h.size() == 4 ? single(3) : 1.f);
            return true;
        }
        return false;
    }
    static const std::pair<std::string_view, Color> names[] = {
        {"black", Color(0.f, 0.f, 0.f)},
        {"white", Color(1.f, 1.f, 1.f)},
        {"red", Color(1.f, 0.f, 0.f)},
        {"green", Color(0.f, 1.f, 0.f)},
        {"blue", Color(0.f, 0.f, 1.f)},
        {"yellow", Color(1.f, 1.f, 0.f)},
        {"orange", Color(1.f, 0.5f, 0.f)},
        {"purple", Color(0.63f, 0.13f, 0.94f)},
        {"cyan", Color(0.f, 1.f, 1.f)},
        {"magenta", Color(1.f, 0.f, 1.f)},
        {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},
        {"lightblue", Color(0.68f, 0.85f, 0.9f)},
        {"lime", Color(0.f, 1.f, 0.f)},
        {"brown", Color(0.65f, 0.16f, 0.16f)},
        {"clear", Color(0.f, 0.f, 0.f, 0.f)},
    };
    std::string lower = Lower(value);
    for (auto& [name, c] : names)
        if (name == lower) {
            out = c;
            return true;
        }
    return false;
}

// With richText off, the whole text becomes one run in the default style. Empty text gives no
// runs.
std::vector<TextRun> RichText::Parse(std::string_view text, bool richText) {
    std::vector<TextRun> runs;
    // Whole styles are pushed, but a closing tag restores only the fields of its own kind, so
    // closing a size keeps a colour opened inside it.
    std::vector<Style> sizeStack, colorStack;
    Style style;
    int bold = 0, italic = 0;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r;
        r.text = std::move(pending);
        // A moved-from string has no promised content, so it is emptied explicitly.
        pending.clear();
        r.size = style.size;
        r.sizeScale = style.sizeScale;
        r.sizeOffset = style.sizeOffset;
        r.hasColor = style.hasColor;
        r.color = style.color;
        r.bold = bold > 0;
        r.italic = italic > 0;
        runs.push_back(std::move(r));
    };

    // Applies one tag; false when it is not markup we know, so it stays text.
    auto apply = [&](std::string_view body) -> bool {
        body = Trim(body);
        std::string_view name = body, value;
        bool hasValue = false;
        if (auto eq = body.find('='); eq != std::string_view::npos) {
            name = Trim(body.substr(0, eq));
            value = Unquote(body.substr(eq + 1));
            hasValue = true;
        }
        std::string lname = Lower(name);
        if (lname == "sprite index") lname = "sprite";
        if (lname == "sprite" && hasValue) {
            int index = 0;
            // Refusing before the flush leaves everything unchanged, and the tag stays as text.
            if (!ParseInt(value, index) || index < 0) return false;
            flush();
            TextRun r;
            r.sprite = index;
            r.size = style.size;
            r.sizeScale = style.sizeScale;
            r.sizeOffset = style.sizeOffset;
            r.hasColor = style.hasColor;
            r.color = style.color;
            runs.push_back(std::move(r));
            return true;
        }
        if (lname == "size" && hasValue) {
            // The new size is worked out on a copy, so a bad number can return false before
            // anything has been flushed or pushed.
            Style next = style;
            float v = 0.f;
            std::string_view num = value;
            if (!num.empty() && num.back() == '%') {
                if (!ParseFloat(num.substr(0, num.size() - 1), v) || v < 0.f) return false;
                // Percentages build on the size so far: 50% inside size 40 gives 20, and an
                // earlier offset of 10 becomes 5.
                float k = v / 100.f;
                if (style.size >= 0.f) next.size = style.size * k;
                next.sizeScale = style.sizeScale * k;
                next.sizeOffset = style.sizeOffset * k;
            } else {
                if (num.size() >= 2 && num.substr(num.size() - 2) == "px") num.remove_suffix(2);
                bool relative = !num.empty() && (num.front() == '+' || num.front() == '-');
                // The plus is cut off because relative already records it; a minus stays, to make
                // v negative.
                if (!ParseFloat(!num.empty() && num.front() == '+' ? num.substr(1) : num, v)) return false;
                // Inside size 20, -30 stops at 0, since a negative size would read as unset.
                if (relative) {
                    if (style.size >= 0.f)
                        next.size = std::max(0.f, style.size + v);
                    else
                        next.sizeOffset = style.sizeOffset + v;
                } else {
                    if (v < 0.f) return false;
                    next.size = v;
                }
            }
            flush();
            sizeStack.push_back(style);
            style.size = next.size;
            style.sizeScale = next.sizeScale;
            style.sizeOffset = next.sizeOffset;
            return true;
        }
        if (lname == "/size" && !hasValue) {
            flush();
            // A closing tag with nothing open changes no style, but it is still removed from the
            // text.
            if (!sizeStack.empty()) {
                style.size = sizeStack.back().size;
                style.sizeScale = sizeStack.back().sizeScale;
                style.sizeOffset = sizeStack.back().sizeOffset;
                sizeStack.pop_back();
            }
            return true;
        }
        if (lname == "color" && hasValue) {
            Color c;
            if (!ParseColor(value, c)) return false;
            flush();
            colorStack.push_back(style);
            style.hasColor = true;
            style.color = c;
            return true;
        }
        if (lname == "/color" && !hasValue) {
            flush();
            if (!colorStack.empty()) {
                style.hasColor = colorStack.back().hasColor;
                style.color = colorStack.back().color;
                colorStack.pop_back();
            }
            return true;
        }
        // The remaining tags take no value, so b=1 stays text.
        if (hasValue) return false;
        if (lname == "b") return flush(), ++bold, true;
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        if (lname == "/b") return flush(), bold = bold > 0 ? bold - 1 : 0, true;
        if (lname == "i") return flush(), ++italic, true;
        if (lname == "/i") return flush(), italic = italic > 0 ? italic - 1 : 0, true;
        if (lname == "br" || lname == "br/") {
            // A line break leaves the style alone, so it joins the pending text without starting a
            // new run.
            pending += '\n';
            return true;
        }
        return false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (richText && ch == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t nextOpen = text.find('<', i + 1);
            // Another < before the > means this one is plain text: in "a < b <i>" the first is
            // kept and the i tag is still found.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After a failed tag only the < is copied, and scanning goes on right behind it.
        pending += ch;
        ++i;
    }
    // Text after the last tag is still pending here. Tags left open need no closing.
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text))
        if (r.sprite < 0) out += r.text;
    return out;
}

}  // namespace engine
