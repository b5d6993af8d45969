#pragma once
// The help text of `runblade --help`, readable in an 80-column terminal: descriptions wrap at word
// boundaries under their own column, and an option's conditions ("needs --headless") go into its
// description instead of the option column.
#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace rb {

class HelpFormatter : public CLI::Formatter {
public:
    static constexpr size_t kWidth = 80;   ///< the terminal's columns
    static constexpr size_t kColumn = 28;  ///< where descriptions start

    HelpFormatter();
    std::string make_option(const CLI::Option* opt, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* opt) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
};

/// `name` in the option column and `description` wrapped to the right of it, one text per line.
std::string HelpEntry(const std::string& name, const std::string& description);

}  // namespace rb
