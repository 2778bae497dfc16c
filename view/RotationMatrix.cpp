/*
 * Both functions work on the columns of the upper-left 3 x 3: one rebuilds them in double, the
 * other reads them and reports a single number.
 */
#include "RotationMatrix.h"

#include <algorithm>
#include <cmath>

void Orthonormalise(float matrix[16]) {
    double column[3][3];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            column[c][r] = matrix[4 * c + r];
    for (int c = 0; c < 3; ++c) {
        // The earlier columns already have unit length, so the dot product is just the share to
        // remove; the first column keeps its direction.
        for (int previous = 0; previous < c; ++previous) {
            double dot = 0;
            for (int r = 0; r < 3; ++r)
                dot += column[c][r] * column[previous][r];
            for (int r = 0; r < 3; ++r)
                column[c][r] -= dot * column[previous][r];
        }
        const double length = std::sqrt(column[c][0] * column[c][0] + column[c][1] * column[c][1] +
                                        column[c][2] * column[c][2]);
        if (length == 0) // not a rotation at all: left as it is
            return;
        for (int r = 0; r < 3; ++r)
            column[c][r] /= length;
    }
    // Written back only after all three columns succeed, so the early return leaves the input
    // untouched.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            matrix[4 * c + r] = float(column[c][r]);
}

double OrthonormalityError(const float matrix[16]) {
    double error = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int k = 0; k < 3; ++k)
                dot += double(matrix[4 * i + k]) * matrix[4 * j + k];
            // A column stretched to length 1.01 gives 1.0201 on the diagonal, an error of 0.0201.
            error = std::max(error, std::fabs(dot - (i == j ? 1.0 : 0.0)));
        }
    return error;
}
