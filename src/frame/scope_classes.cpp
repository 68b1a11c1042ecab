// The scope classes: never instantiated, they only hold static members.
#include <type_traits>

#include <pictorel/MKLWrapper.h>
#include <pictorel/MatrixWrapper.h>
#include <pictorel/Pictorel.h>
#include <pictorel/SignalProcessingWrapper.h>

// The traits are evaluated at namespace scope, outside the class, so they see only what outside
// code may use: the copy constructor and destructor defined just above still count as unavailable
// while they are not public. Adding a data member or a virtual function to one of these classes
// stops the build here.
#define PICTOREL_SCOPE_CLASS(C)                                                              \
    C::C(const C&) {}                                                                         \
    C::~C() {}                                                                                \
    C& C::operator=(const C&) { return *this; }                                               \
    static_assert(!std::is_default_constructible_v<C>, #C " has no default constructor");     \
    static_assert(!std::is_copy_constructible_v<C>, #C " is copied only by its own members"); \
    static_assert(!std::is_destructible_v<C>, #C " is destroyed only by its own members");    \
    static_assert(std::is_copy_assignable_v<C>, #C " keeps its public assignment");           \
    static_assert(std::is_empty_v<C> && !std::is_polymorphic_v<C>, #C " holds nothing")

// The semicolon closes the last static_assert of the expansion.
PICTOREL_SCOPE_CLASS(Pictorel);
PICTOREL_SCOPE_CLASS(SignalProcessingWrapper);
PICTOREL_SCOPE_CLASS(MatrixWrapper);
PICTOREL_SCOPE_CLASS(MKLWrapper);
