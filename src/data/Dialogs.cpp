/*
 * Joins text and path pieces in order, converting neither.
 */
#include "data/Dialogs.h"

namespace kalv {

std::string PathMessage::joined() const {
  std::string all;
  for (const Piece& p : pieces_) all += p.text;
  return all;
}

}  // namespace kalv
