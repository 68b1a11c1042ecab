// MKLWrapper: the LAPACK forwards.
//
// Every member is static; the class only scopes them and cannot be
// instantiated.
#ifndef PICTOREL_MKLWRAPPER_H
#define PICTOREL_MKLWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API MKLWrapper {
public:
    MKLWrapper& operator=(const MKLWrapper&);

protected:
    MKLWrapper(const MKLWrapper&);
    ~MKLWrapper();
};

#endif
