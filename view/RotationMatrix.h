#pragma once

// Makes the rotation part of a column-major 4 x 4 matrix orthonormal again
// (Gram-Schmidt on its columns, in double). The view multiplies every turn into
// one float matrix; without this its rounding adds up, frame after frame, into a
// slow shear and scale of the scene over a spin left running for hours.
void Orthonormalise(float matrix[16]);

// How far the rotation part is from a pure rotation: the largest deviation of
// R^T R from the identity.
double OrthonormalityError(const float matrix[16]);
