/*
 * Holds play frozen while a freezing screen updates, and names and dumps screens by their runtime
 * class.
 */
#include "ui/Screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/GameManager.h"

void Screen::Update() {
  // Set again each frame: if one of two freezing screens hides and clears the flag, the other's
  // next Update restores it.
  if (freezesPlay && GameManager::Instance) GameManager::Instance->isStop = true;
}

void Screen::OnDisable() {
  if (freezesPlay && GameManager::Instance) GameManager::Instance->isStop = false;
}

std::string ScreenClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

std::string Screen::ClassName() const { return ScreenClassName(typeid(*this)); }

ww::Json Screen::DumpState() const {
  ww::Json j = ww::Json::object();
  j["name"] = ClassName();
  DumpFields(j);
  return j;
}

const std::vector<Screen*>& Screens() {
  static const std::vector<Screen*> none;
  return GameManager::Instance ? GameManager::Instance->screens : none;
}
