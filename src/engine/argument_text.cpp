#include "engine/argument_text.h"

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

bool isControl(unsigned char byte)
{
    return byte < 0x20U || byte == 0x7FU;
}

void appendEscaped(std::string& text, unsigned char byte)
{
    switch (byte) {
    case '\n':
        text += "\\n";
        return;
    case '\t':
        text += "\\t";
        return;
    case '\r':
        text += "\\r";
        return;
    default:
        text += "\\x";
        text += hexDigits[byte >> 4U];
        text += hexDigits[byte & 0x0FU];
    }
}

} // namespace

std::string quotedArgument(std::string_view argument)
{
    std::string text(1, '\'');
    for (const char character : argument) {
        const auto byte = static_cast<unsigned char>(character);
        if (isControl(byte))
            appendEscaped(text, byte);
        else
            text += character;
    }
    text += '\'';
    return text;
}
