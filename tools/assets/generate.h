#pragma once
// Writes every picture and sound of the game into a folder.

#include <string>
#include <vector>

namespace gm::assetgen {

struct GenerateResult {
    bool ok = false;
    std::vector<std::string> written;  // file names, in the order written
    std::string error;                 // what stopped the run, naming the file
};

// Paints the 41 portraits from the feature table, the design pictures, and synthesises
// the nine cues. Stops at the first problem: a missing or faulty table, or a file that
// cannot be written.
GenerateResult generate_all(const std::string& folder, const std::string& portrait_table);

// The names of the files generate_all writes besides the portraits.
std::vector<std::string> design_picture_names();
std::vector<std::string> cue_names();

}  // namespace gm::assetgen
