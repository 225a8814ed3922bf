#include "cli_field_format.h"

#include "cli_command.h"

namespace {

const NamedField* fieldNamed(std::span<const NamedField> fields, std::string_view name)
{
    for (const NamedField& field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

bool isDoubled(std::string_view format, std::size_t at)
{
    return at + 1 < format.size() && format[at + 1] == format[at];
}

} // namespace

std::optional<std::string> fillFields(std::string_view format, std::span<const NamedField> fields,
                                      std::string& problem)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if ((c == '{' || c == '}') && isDoubled(format, at)) {
            text += c;
            ++at;
        } else if (c == '}') {
            problem = "a '}' without its '{' in the format";
            return std::nullopt;
        } else if (c == '{') {
            const std::size_t close = format.find('}', at);
            if (close == std::string_view::npos) {
                problem = "a '{' without its '}' in the format";
                return std::nullopt;
            }
            const std::string_view name = format.substr(at + 1, close - at - 1);
            const NamedField* field = fieldNamed(fields, name);
            if (field == nullptr) {
                // Appended rather than summed: GCC 12 warns falsely (-Wrestrict)
                // on "{" + std::string + "}".
                std::string braced{"{"};
                braced.append(name).append("}");
                problem = "unknown field " + quoted(braced) + " in the format (see --help)";
                return std::nullopt;
            }
            text += field->value;
            at = close;
        } else {
            text += c;
        }
    }
    return text;
}
