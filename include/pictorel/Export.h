// Export and qualifier macros of the public interface.
#ifndef PICTOREL_EXPORT_H
#define PICTOREL_EXPORT_H

#if defined(_WIN32)
#  if defined(PICTOREL_BUILDING)
#    define PICTOREL_API __declspec(dllexport)
#  else
#    define PICTOREL_API __declspec(dllimport)
#  endif
#else
#  define PICTOREL_API __attribute__((visibility("default")))
#endif

// Image and vector operands of one call never share memory unless a member
// says so; the qualifier is part of the exported signatures.
#define PICTOREL_RESTRICT __restrict

#endif
