/*
 * Creates the tournament object on the heap and derives its data paths from AppFolder at each
 * call.
 */
#include "data/Tournament.h"

namespace kalv {

Tournament::Tournament() = default;

std::string Tournament::dataPath(const std::string& fileName) const { return dataFolder() + "/" + fileName; }
std::string Tournament::dataFolder() const { return AppFolder + "/KALVData"; }

std::unique_ptr<Tournament> makeTournament() { return std::make_unique<Tournament>(); }

}  // namespace kalv
