/*
 * Gives each error of the second network its enumerator's own spelling as a string literal, so the
 * caller has nothing to free.
 */
#include "platform/AdNetworks.h"

namespace ww {

const char* AdBErrorName(AdBError e) {
  switch (e) {
    case AdBError::Internal: return "Internal";
    case AdBError::InvalidArgument: return "InvalidArgument";
    case AdBError::NotInitialized: return "NotInitialized";
    case AdBError::NoConnection: return "NoConnection";
    case AdBError::NoFill: return "NoFill";
    case AdBError::NotReady: return "NotReady";
    case AdBError::AlreadyShowing: return "AlreadyShowing";
  }
  // Reached only by a value outside the enumeration.
  return "Internal";
}

}  // namespace ww
