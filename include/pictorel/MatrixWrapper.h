// MatrixWrapper: small-matrix arithmetic, LU decomposition and inversion.
//
// Every member is static; the class only scopes them and cannot be
// instantiated.
#ifndef PICTOREL_MATRIXWRAPPER_H
#define PICTOREL_MATRIXWRAPPER_H

#include <pictorel/Complex32f.h>
#include <pictorel/Export.h>

class PICTOREL_API MatrixWrapper {
public:
    MatrixWrapper& operator=(const MatrixWrapper&);

protected:
    MatrixWrapper(const MatrixWrapper&);
    ~MatrixWrapper();
};

#endif
