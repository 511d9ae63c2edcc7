#pragma once
// A rewarded-advert unit id for each phone platform.
#include <string>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

struct GoogleAdUnitIdBundle {
  std::string AndroidAppId;
  std::string IOSAppId;

  virtual ~GoogleAdUnitIdBundle() = default;
  // The id for the platform the game runs on; the desktop build stands in for Android.
  virtual const std::string& TargetID() const {
#if defined(__APPLE__) && TARGET_OS_IPHONE
    return IOSAppId;
#else
    return AndroidAppId;
#endif
  }
};
