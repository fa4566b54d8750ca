// The art generator: `art_gen <group> <asset dir> [argument]` draws one group of pictures.
// The build runs one process per group so the groups are drawn in parallel.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/art/Generators.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: art_gen faces <dir> <THEME> | backs | backgrounds | table | interface | logos | city | review | contact <dir> <manifest> | atlas <dir> <manifest>\n");
    return 2;
  }
  std::string group = argv[1];
  std::filesystem::path dir = argv[2];
  std::string arg = argc > 3 ? argv[3] : "";
  try {
    if (group == "faces") art::DrawCardFaces(arg, dir);
    else if (group == "backs") art::DrawCardBacks(dir);
    else if (group == "backgrounds") art::DrawBackgrounds(dir);
    else if (group == "table") art::DrawTablePieces(dir);
    else if (group == "interface") art::DrawInterface(dir);
    else if (group == "logos") art::DrawLogos(dir);
    else if (group == "city") art::DrawCity(dir);
    else if (group == "review") art::DrawReviews(dir);
    else if (group == "contact") art::DrawContactSheet(arg, dir);
    else if (group == "atlas") art::DrawAtlases(arg, dir);
    else {
      std::fprintf(stderr, "art_gen: unknown group %s\n", group.c_str());
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_gen %s: %s\n", group.c_str(), e.what());
    return 1;
  }
  return 0;
}
