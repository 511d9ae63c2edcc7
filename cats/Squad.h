#pragma once
// The squad: the cat kinds the make button summons, at most four positions.
#include <vector>

// Which squad positions a card may take. A kind may only replace a member of its own
// element when the squad already holds that element; otherwise it may take any position.
// elementOf gives a card's element (1 fire .. 6 dark).
template <class ElementOf>
std::vector<bool> ChangeablePositions(const std::vector<int>& squad, int incoming, ElementOf elementOf) {
  const int element = elementOf(incoming);
  bool shared = false;
  for (int member : squad) shared |= elementOf(member) == element;
  std::vector<bool> changeable;
  for (int member : squad) changeable.push_back(!shared || elementOf(member) == element);
  return changeable;
}
