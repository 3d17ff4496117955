// The asset generator's families: each family of pictures or sounds registers one function
// that writes its files into the output folders. Families are independent of each other.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace art {

struct Output {
  QString diskDir;      // files loaded from disk at run time: <bin>/  (Graphic/..., Sound/...)
  QString resourceDir;  // pictures compiled into the program as Qt resources (":/art/...")
};

struct Family {
  const char* name;
  std::function<void(const Output&)> generate;
};

std::vector<Family>& Families();

struct Register {
  Register(const char* name, std::function<void(const Output&)> fn) { Families().push_back({name, std::move(fn)}); }
};

}  // namespace art

#define ASSET_FAMILY(name, fn) static ::art::Register asset_family_##name(#name, fn)
