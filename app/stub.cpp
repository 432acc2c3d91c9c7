namespace zembrax {}
