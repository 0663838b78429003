// Two saves of the score file that crossed: a game read the file (base), placed its results and wrote its
// tables (ours), while another game had written the file meanwhile (theirs). Where the games cannot lock the
// file against each other (browser tabs, whose storage answers later), the save that finds the file changed
// puts the two together here.
#pragma once

#include <string>
#include <string_view>

namespace noosle {

// What ours changed since base, done to theirs: entries ours no longer holds (pushed out, or renamed as a
// name is typed) leave theirs, and the entries ours added are placed as a new result is. Each side's bytes as
// parseScores reads them; the result as formatScores writes it.
std::string mergeScoreFiles(std::string_view base, std::string_view ours, std::string_view theirs);

}  // namespace noosle
