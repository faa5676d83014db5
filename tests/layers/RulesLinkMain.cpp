// Linked with a whole rules library, Qt Core and the core alone: linking is the check.
int main() { return 0; }
