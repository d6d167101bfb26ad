// std::terminate ends the process without a word. The library's default
// handler would first print the exception's demangled type to a console this
// GUI program does not have, and brings the demangler and a printf into the
// .exe (about 50 KB); defined here, the library's is left out.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
