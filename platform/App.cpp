#include "platform/App.h"

namespace ww {

App& App::Get() {
  static App app;
  return app;
}

}  // namespace ww
