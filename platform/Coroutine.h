#pragma once
// The coroutine library under one name. The browser's compiler (clang 14 with emscripten's
// libc++) has it only as <experimental/coroutine>; desktop compilers have <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace ww::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace ww::co
#else
#include <experimental/coroutine>
namespace ww::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ww::co
#endif
