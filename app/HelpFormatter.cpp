#include "app/HelpFormatter.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

namespace rb {

namespace {

// Words of one paragraph ('\n' starts a new one) laid into lines of at most `width` characters;
// a word longer than the width keeps a line of its own.
std::vector<std::string> WrapWords(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string HelpEntry(const std::string& name, const std::string& description) {
    constexpr size_t kColumn = HelpFormatter::kColumn;
    std::string out = "  " + name;
    const std::vector<std::string> lines = WrapWords(description, HelpFormatter::kWidth - kColumn);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (out.size() >= kColumn || i > 0)
            out += "\n" + std::string(kColumn, ' ');
        else
            out += std::string(kColumn - out.size(), ' ');
        out += lines[i];
    }
    return out + "\n";
}

HelpFormatter::HelpFormatter() {
    column_width(kColumn);
}

std::string HelpFormatter::make_option(const CLI::Option* opt, bool isPositional) const {
    std::string description = make_option_desc(opt);
    // The sets are ordered by address: the names are sorted so the text is the same each run.
    auto names = [](const std::set<CLI::Option*>& options) {
        std::vector<std::string> sorted;
        for (const CLI::Option* other : options) sorted.push_back(other->get_name());
        std::sort(sorted.begin(), sorted.end());
        std::string out;
        for (const std::string& name : sorted) out += " " + name;
        return out;
    };
    if (!opt->get_needs().empty()) description += " (needs" + names(opt->get_needs()) + ")";
    if (!opt->get_excludes().empty())
        description += " (not with" + names(opt->get_excludes()) + ")";
    return HelpEntry(make_option_name(opt, isPositional) + make_option_opts(opt), description);
}

// The value's name and REQUIRED only; conditions are in the description.
std::string HelpFormatter::make_option_opts(const CLI::Option* opt) const {
    if (!opt->get_option_text().empty()) return " " + opt->get_option_text();
    std::string out;
    if (opt->get_type_size() != 0) {
        if (!opt->get_type_name().empty()) out += " " + get_label(opt->get_type_name());
        if (opt->get_required()) out += " " + get_label("REQUIRED");
    }
    return out;
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    return HelpEntry(sub->get_display_name(true), sub->get_description());
}

}  // namespace rb
