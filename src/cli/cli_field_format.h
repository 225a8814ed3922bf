#pragma once

// A user's line template with named fields: "{lunar} {term}" and "{{" and
// "}}" for a literal brace.

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct NamedField {
    std::string_view name;
    std::string value;
};

// The template with each field replaced by its value; nullopt, with the
// problem in `problem`, for an unknown field name or an unmatched brace.
std::optional<std::string> fillFields(std::string_view format, std::span<const NamedField> fields,
                                      std::string& problem);
