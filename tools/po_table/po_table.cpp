// Turns the .po files into the table compiled into the game:
//   noosle_po_table keys <source.po> <keys.h>
//       the keys, one per text of the German source, as the enum the code names them by;
//   noosle_po_table table <source.po> <translation.po> <table.cpp> <function>
//       the texts of the translation in the keys' order (German where it has none), with its plural rule,
//       as a function that returns the table.
// A file is rewritten only when its text changes, so that a comment in a .po rebuilds nothing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "po_table/po_file.h"

namespace {

using noosle::po::Error;
using noosle::po::File;

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool writeIfChanged(const std::string& path, const std::string& text) {
    std::string old;
    if (readFile(path, old) && old == text) {
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::optional<File> load(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        std::cerr << path << ": cannot be read\n";
        return std::nullopt;
    }
    Error error{};
    std::optional<File> file = noosle::po::parse(text, error);
    if (!file) {
        std::cerr << path << ":" << error.line << ": " << error.message << "\n";
    }
    return file;
}

// A C++ string literal of the bytes; every byte beyond ASCII as an octal escape, which, unlike \x, cannot
// swallow a following digit or letter.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string keysHeader(const File& source) {
    std::string out =
        "// Made by noosle_po_table from po/de.po: the keys of the player's texts. Edit the .po, not this.\n"
        "#pragma once\n\nnamespace noosle {\n\nenum class Text : int {\n";
    for (const noosle::po::Entry& e : source.entries) {
        out += "    " + e.context + ",\n";
    }
    out += "};\n\ninline constexpr int textCount = " + std::to_string(source.entries.size()) +
           ";\n\n}  // namespace noosle\n";
    return out;
}

std::string tableSource(const noosle::po::Table& table, const std::string& function) {
    std::string out =
        "// Made by noosle_po_table from the .po files. Edit them, not this.\n"
        "#include \"platform/player_texts.h\"\n\nnamespace noosle {\n\nnamespace {\n\n"
        "// The .po file's Plural-Forms rule, as C reads it.\n"
        "int pluralForm(unsigned long n) { return static_cast<int>(" +
        table.pluralRule + "); }\n\nconstexpr TextEntry entries[] = {\n";
    for (const noosle::po::TableEntry& e : table.entries) {
        std::string utf8;
        std::string shown;
        for (const std::string& form : e.forms) {
            utf8 += literal(form) + ", ";
            shown += literal(form) + "_cp, ";
        }
        out += "    // " + e.key + "\n    {" + std::to_string(e.forms.size()) + ", {" + utf8 + "}, {" + shown +
               "}},\n";
    }
    out += "};\n\nstatic_assert(std::size(entries) == textCount);\n\n}  // namespace\n\nconst TextTable& " + function +
           "() {\n    static constexpr TextTable table{entries, pluralForm, " + std::to_string(table.pluralCount) +
           "};\n    return table;\n}\n\n}  // namespace noosle\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "keys") {
        const std::optional<File> source = load(args[1]);
        return source && writeIfChanged(args[2], keysHeader(*source)) ? 0 : 1;
    }
    if (args.size() == 5 && args[0] == "table") {
        const std::optional<File> source = load(args[1]);
        const std::optional<File> translation = load(args[2]);
        if (!source || !translation) {
            return 1;
        }
        std::vector<std::string> notes;
        Error error{};
        const std::optional<noosle::po::Table> table = noosle::po::buildTable(*source, *translation, notes, error);
        if (!table) {
            std::cerr << args[2] << ":" << error.line << ": " << error.message << "\n";
            return 1;
        }
        // German is its own source: only a translation has anything to say here.
        if (args[1] != args[2]) {
            for (const std::string& note : notes) {
                std::cerr << args[2] << ": " << note << "\n";
            }
        }
        return writeIfChanged(args[3], tableSource(*table, args[4])) ? 0 : 1;
    }
    std::cerr << "usage: noosle_po_table keys <source.po> <keys.h>\n"
                 "       noosle_po_table table <source.po> <translation.po> <table.cpp> <function>\n";
    return 2;
}
