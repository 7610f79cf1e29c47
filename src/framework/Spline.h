// A smooth curve through n points, open or closed, over t from 0 to 1. A tension of 0 gives straight segments.
#pragma once

void ccurveEvaluate(float* x, float* y, const float (*points)[2], int n, float t, bool closed, float tension);
void ccurveEvaluate3D(float* x, float* y, float* z, const float (*points)[3], int n, float t, bool closed,
                      float tension);

// With respect to the segment's own parameter.
void ccurveEvaluateDeriv(float* x, float* y, const float (*points)[2], int n, float t, bool closed, float tension);
void ccurveEvaluateDeriv3D(float* x, float* y, float* z, const float (*points)[3], int n, float t, bool closed,
                           float tension);

// The segment of an open curve that t falls in.
int ccurveSpan(float t, int n, bool closed);
